#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace ui {

// The one top-level window. Its client area holds every control.
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Sizes in twips; the window is not resizable, as nothing reacts to a new size.
    void setClientSize(double width, double height);
    void setCaption(const std::string& caption);
    // Every image in the resource folder is the icon at one size; the desktop takes the one
    // that fits.
    void setIcon(const std::string& resourceFolder);

    void onLoad(std::function<void()> handler);
    void load();
    void show();
    // Closes the window; with the last window gone the application ends.
    void unload();

    QWidget* widget() const { return widget_.get(); }

private:
    std::unique_ptr<QWidget> widget_;
    std::function<void()> loadHandler_;
};

}  // namespace ui
