// The main of the tests that build the window, headless.
#include "Headless.h"
#include "QtPlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
