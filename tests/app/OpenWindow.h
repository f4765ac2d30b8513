#pragma once
// The window the app tests start from: shown, its opening card gone and the
// plane uncovered.
#include "Form.h"
#include "ScriptPlatform.h"

#include <gtest/gtest.h>

#include <memory>

// The opening card goes and uncovers the plane in three ticks of its timer.
inline void passOpeningCard(TForm1& form)
{
    for (int i = 0; i < 3; ++i)
        form.t.Timer1.fire();
}

inline std::unique_ptr<TForm1> openWindow(ScriptPlatform& platform)
{
    auto form = std::make_unique<TForm1>(platform);
    form->show();
    passOpeningCard(*form);
    return form;
}

// A test on such a window, over the scenario platform or one that extends it.
template <class Platform = ScriptPlatform>
struct WindowTest : ::testing::Test {
    Platform platform;
    std::unique_ptr<TForm1> form;

    void SetUp() override
    {
        // No pupil and no folder saved into from a test before (the
        // settings are the test process's own: setSettingsAside).
        clearSettings();
        form = openWindow(platform);
    }
    TForm1& f() { return *form; }
};
