#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Paints now what the event loop would paint next: the pending updates of every window.
void repaintNow();

// Counts the paint events a widget receives, to show that a benchmark really repainted.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* watched);
    long count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long count_ = 0;
};

}  // namespace bench
