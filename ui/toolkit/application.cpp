#include "ui/toolkit/application.h"

#include <QApplication>

namespace ui {

Application::Application(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)) {}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

}  // namespace ui
