#pragma once
// How often each handler of the window ran during a random-use run, and how
// often it ran to its end rather than being stopped by an error box or a
// refusal: the measure of how deep the run reached.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class TForm1;

class HandlerCounts {
public:
    struct Count {
        long runs = 0;
        long finished = 0;
    };
    // Wraps every handler the window's controls, menu items and timers
    // carry, so that each run is counted. What the handlers do is
    // unchanged. Runs before the call (the window's creation) are not
    // counted.
    void attach(TForm1& form);
    // Keyed "Control Event", for instance "Label9 Click", "Image9 MouseUp".
    const std::map<QString, Count>& counts() const { return counts_; }
    long runs(const QString& key) const;
    // One line per handler: "Label9 Click 12 10" (runs, finished).
    QStringList lines() const;
    // The handler whose failure went out of it last ("Label49 Click"): the
    // one whose error box the dispatcher shows while it is told.
    const QString& thrown() const { return thrown_; }

private:
    template <class... A>
    void wrap(const QString& key, std::function<void(A...)>& handler);
    std::map<QString, Count> counts_;
    QString thrown_;
};
