#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace bench {

// A window of plain Qt widgets with the same controls as ours, placed, captioned and styled
// the same but built without our toolkit: what our costs are measured against.
class BareWindow {
public:
    BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    QWidget window;
    std::array<QLineEdit*, 9> matrix{};
    std::array<QLineEdit*, 3> input{};
    std::array<QLabel*, 3> labels{};
    std::array<QLineEdit*, 3> image{};
    // Stands where our picture is: a plain black widget.
    QWidget* picture = nullptr;
    std::array<QPushButton*, 6> buttons{};
    std::array<QCheckBox*, 2> checks{};
    QScrollBar* zoom = nullptr;
};

}  // namespace bench
