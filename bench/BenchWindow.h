#pragma once
// What the window benchmarks share: their windows, each made on first use and
// closed before the application object goes (a window needs it while it
// closes), and the main() that runs the benchmarks headless.
#include "Form.h"
#include "Headless.h"
#include "QtPlatform.h"
#include "ScriptPlatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace bench {

// A window on the real platform (events pumped, pauses slept, the screen
// kept up to date) or on the scenario one (nothing pumped, pauses skipped).
template <class P>
struct Window {
    P platform;
    TForm1 form{platform};
    Window()
    {
        if constexpr (std::is_same_v<P, QtPlatform>)
            platform.setForm(&form);
        form.show();
    }
};

// How the windows made so far are closed (the last made goes first).
inline std::vector<std::function<void()>>& closers()
{
    static std::vector<std::function<void()>> all;
    return all;
}

inline void asShown(TForm1&) {}

// The opening card goes and uncovers the plane in three ticks of its timer.
inline void passOpeningCard(TForm1& form)
{
    for (int i = 0; i < 3; ++i)
        form.t.Timer1.fire();
}

// The one window of the program on platform P readied by `Ready`: made and
// readied on the first call, the same window on every later one.
template <class P, void (*Ready)(TForm1&) = asShown>
TForm1& window()
{
    static std::unique_ptr<Window<P>> made;
    if (!made) {
        made = std::make_unique<Window<P>>();
        closers().push_back([] { made.reset(); });
        Ready(made->form);
    }
    return made->form;
}

// The body of every window benchmark's main().
inline int run(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto it = closers().rbegin(); it != closers().rend(); ++it)
        (*it)();
    closers().clear();
    return 0;
}

} // namespace bench
