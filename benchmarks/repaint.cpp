#include "benchmarks/repaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

void repaintNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

PaintCount::PaintCount(QWidget* watched) {
    watched->installEventFilter(this);
}

bool PaintCount::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++count_;
    }
    return false;
}

}  // namespace bench
