#include "shell/window/ThreadWorkAside.h"

#include "shell/lang/QtTextTranslator.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int kBoxSteps = 1000;
constexpr int kBoxUpdateMs = 50;

}  // namespace

void ThreadWorkAside::wait(const std::function<void()>& work) { run(work, nullptr, nullptr); }

void ThreadWorkAside::waitWithProgress(const std::string& label, ReadProgress& progress,
                                       const std::function<void()>& work) {
    run(work, &label, &progress);
}

void ThreadWorkAside::run(const std::function<void()>& work, const std::string* label, ReadProgress* progress) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    QEventLoop loop;
    auto isDone = [&] {
        std::lock_guard lock(mutex);
        return done;
    };
    std::thread worker([&] {
        work();
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        std::unique_lock lock(mutex);
        ended.wait_for(lock, std::chrono::milliseconds(kQuietMs), [&] { return done; });
    }
    if (!isDone()) {
        // First without a box: most reads end before one would be worth showing.
        QTimer boxDue;
        boxDue.setSingleShot(true);
        if (progress) {
            QObject::connect(&boxDue, &QTimer::timeout, &loop, &QEventLoop::quit);
            boxDue.start(kBoxAfterMs - kQuietMs);
        }
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (progress && !isDone()) {
            QProgressDialog box(QString::fromStdString(*label), shownText("WorkAside", "Cancel"), 0, kBoxSteps, window_);
            box.setWindowModality(Qt::WindowModal);
            box.setMinimumDuration(0);
            box.setAutoClose(false);
            box.setAutoReset(false);
            QObject::connect(&box, &QProgressDialog::canceled, [progress] { progress->cancel = true; });
            QObject::connect(&box, &QDialog::rejected, [progress] { progress->cancel = true; });  // Escape
            QTimer update;
            QObject::connect(&update, &QTimer::timeout, [&box, progress] {
                // Also when the box was cancelled by a call rather than by its button.
                if (box.wasCanceled()) progress->cancel = true;
                const std::uint64_t total = progress->total, read = progress->done;
                if (total != 0) box.setValue(static_cast<int>(std::min<std::uint64_t>(read, total) * kBoxSteps / total));
            });
            update.start(kBoxUpdateMs);
            box.show();
            loop.exec();
        }
    }
    worker.join();
}
