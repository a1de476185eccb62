/*
 * Stamps a heartbeat whenever the GUI thread's loop turns, and runs a background thread that
 * compares the heartbeat with a budget every 100 ms. When the budget is exceeded, every watched
 * engine is interrupted, and the next beat lets them run again. The heartbeat comes from a timer
 * tick and from the dispatcher going to sleep or waking. watch sets up the heartbeat source and,
 * on first use, the thread; unwatch stops the timer once no engine is left. LoadScope raises the
 * budget while a scene loads. The engine list and interrupted_ are shared under one mutex;
 * maybeInterrupted_ lets beat skip that lock on its usual path.
 */
#include "player/scriptwatchdog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace tobrel
{
namespace
{

using namespace std::chrono_literals;

// How long the GUI thread may go without turning its loop before scenes are interrupted.
constexpr qint64 kBudgetMs = 750;
// Budget used while at least one LoadScope is alive.
constexpr qint64 kLoadBudgetMs = 5000;
// The heartbeat timer keeps an idle loop (blocked waiting for events) from looking stalled.
constexpr int kHeartbeatMs = 100;
// A stall is therefore noticed between the budget and the budget plus one poll after the last
// beat.
constexpr auto kPoll = 100ms;

// A steady clock, so a change of the wall clock can neither cause nor hide an interruption.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One timer for the whole program, parented to the application; the QPointer turns null if the
// application deletes it.
QPointer<QTimer>& heartbeatTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

} // namespace

ScriptWatchdog& ScriptWatchdog::instance()
{
    static ScriptWatchdog watchdog;
    return watchdog;
}

ScriptWatchdog::~ScriptWatchdog()
{
    // run waits on wake_ with the stop token, so request_stop ends its wait at once, and join then
    // waits for the loop to exit.
    if (thread_.joinable()) {
        thread_.request_stop();
        wake_.notify_all();
        thread_.join();
    }
}

void ScriptWatchdog::ensureHeartbeatSource()
{
    QPointer<QTimer>& timer = heartbeatTimer();
    // Made once, and only once the application object exists to parent it.
    if (timer || !QCoreApplication::instance()) return;
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kHeartbeatMs);
    // The dispatcher's signals beat even when the timer does not fire: just before the loop sleeps
    // waiting for events and as it wakes.
    QObject::connect(timer, &QTimer::timeout, timer, [this] { beat(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, timer, [this] { beat(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, timer, [this] { beat(); });
    }
}

void ScriptWatchdog::watch(QJSEngine* engine)
{
    ensureHeartbeatSource();
    // heartbeat_ starts at 0; without this beat the thread's first check would see an enormous gap
    // and interrupt the new engine at once.
    beat();
    {
        std::lock_guard lock(mutex_);
        engines_.push_back(engine);
        // Started on the first watch and kept running afterwards, idling while engines_ is empty.
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    }
    if (QTimer* timer = heartbeatTimer()) timer->start();
}

void ScriptWatchdog::unwatch(QJSEngine* engine)
{
    std::lock_guard lock(mutex_);
    // Erase-remove drops every copy of the pointer, so one unwatch undoes a repeated watch.
    engines_.erase(std::remove(engines_.begin(), engines_.end(), engine), engines_.end());
    if (engines_.empty())
        if (QTimer* timer = heartbeatTimer()) timer->stop();
}

void ScriptWatchdog::beat()
{
    heartbeat_.store(nowMs());
    // Usual path: with no interruption pending, beat only stores the time and takes no lock.
    if (!maybeInterrupted_.load()) return;
    std::lock_guard lock(mutex_);
    if (interrupted_) {
        for (QJSEngine* engine : engines_)
            engine->setInterrupted(false);
        interrupted_ = false;
    }
    maybeInterrupted_.store(false);
}

void ScriptWatchdog::run(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // The predicate is never true: the wait ends only at the poll timeout or at a stop
        // request.
        wake_.wait_for(lock, stop, kPoll, [] { return false; });
        // Once interrupted, no more checks; the engines stay interrupted until beat clears
        // interrupted_.
        if (stop.stop_requested() || interrupted_ || engines_.empty()) continue;
        const qint64 budget = loading_.load() > 0 ? kLoadBudgetMs : kBudgetMs;
        // Example without a LoadScope: last beat at 10 000 ms and now 10 800 gives 800 > 750, so
        // the engines are interrupted; at 10 700 the thread just polls again.
        if (nowMs() - heartbeat_.load() <= budget) continue;
        // setInterrupted is meant to be called from another thread; holding the lock keeps the
        // engines alive while it is called.
        for (QJSEngine* engine : engines_)
            engine->setInterrupted(true);
        interrupted_ = true;
        // Set after interrupted_, so that a beat reading it without the lock then takes the lock
        // and finds interrupted_ to clear.
        maybeInterrupted_.store(true);
        qWarning().noquote() << "MoviePlayer: a scene's script ran too long and was interrupted.";
    }
}

ScriptWatchdog::LoadScope::LoadScope()
{
    ScriptWatchdog& watchdog = instance();
    // Beat before the counter rises, so the time just before loading is not judged against the
    // short budget.
    watchdog.beat();
    ++watchdog.loading_;
}

ScriptWatchdog::LoadScope::~LoadScope()
{
    ScriptWatchdog& watchdog = instance();
    // Beat before the counter falls, so the time spent loading is not then measured against the
    // short budget.
    watchdog.beat();
    --watchdog.loading_;
}

} // namespace tobrel
