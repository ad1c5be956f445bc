#pragma once

#include <string>

#include "model/colour.h"
#include "ui/toolkit/control.h"

namespace ui {

// What text boxes and labels share, so that one reference can style either kind.
class TextControl : public Control {
public:
    void setFontSize(double points);
    virtual void setForeColour(model::ColourValue colour) = 0;
    virtual void setBackColour(model::ColourValue colour) = 0;
    virtual void setCentred() = 0;
    // The text of a text box, the caption of a label.
    virtual void setText(const std::string& text) = 0;

protected:
    using Control::Control;
};

}  // namespace ui
