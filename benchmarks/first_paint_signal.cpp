#include "benchmarks/first_paint_signal.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstring>

namespace bench {

FirstPaintSignal::FirstPaintSignal(QWidget* watched, std::function<bool()> ready)
    : ready_(std::move(ready)) {
    watched->installEventFilter(this);
}

bool FirstPaintSignal::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::Paint || seen_ || !ready_()) {
        return false;
    }
    seen_ = true;
    // Queued, so that it runs once this paint and the flush of the window are done.
    QMetaObject::invokeMethod(
        this,
        [] {
            const ssize_t written =
                write(STDOUT_FILENO, kFirstPaintLine, std::strlen(kFirstPaintLine));
            QCoreApplication::exit(written > 0 ? 0 : 1);
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace bench
