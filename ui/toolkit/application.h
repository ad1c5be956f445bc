#pragma once

#include <memory>

class QApplication;

namespace ui {

// The toolkit's application object; exactly one exists while any window does.
class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Runs the event loop until the last window has closed.
    int run();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace ui
