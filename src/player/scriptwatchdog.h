#pragma once
// Interrupts the JavaScript of scenes when the GUI thread stops turning its event loop (a scene's
// runaway script), and lets it run again once the loop turns.
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QJSEngine;

namespace tobrel
{

class ScriptWatchdog
{
public:
    static ScriptWatchdog& instance();

    // GUI thread only.
    void watch(QJSEngine* engine);
    void unwatch(QJSEngine* engine);

    // Loading a scene keeps the GUI thread busy without turning the loop: it gets a longer budget.
    class LoadScope
    {
    public:
        LoadScope();
        ~LoadScope();
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;
    };

    // The GUI thread is responsive: stamp the heartbeat and lift an interruption.
    void beat();

private:
    ScriptWatchdog() = default;
    ~ScriptWatchdog();
    void run(std::stop_token stop);
    void ensureHeartbeatSource();

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<QJSEngine*> engines_; // under mutex_
    bool interrupted_ = false;        // under mutex_
    std::atomic<bool> maybeInterrupted_{false};
    std::atomic<qint64> heartbeat_{0}; // milliseconds of a steady clock
    std::atomic<int> loading_{0};
    std::jthread thread_;
};

} // namespace tobrel
