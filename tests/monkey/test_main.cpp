// The main of the random-use and re-entrancy tests: the window headless,
// with no double clicks made of two quick clicks on one place.
#include "app/Headless.h"
#include "app/QtPlatform.h"

#include <QApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
