#pragma once

#include <memory>
#include <string>

class QApplication;

namespace ui {

// The toolkit's application object; exactly one exists while any window does.
class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The name of the installed desktop entry, without ".desktop", so that the desktop can
    // match the window to its entry and icon.
    void setDesktopEntry(const std::string& id);

    // Runs the event loop until the last window has closed.
    int run();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace ui
