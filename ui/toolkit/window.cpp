#include "ui/toolkit/window.h"

#include <QDir>
#include <QIcon>
#include <QString>
#include <QWidget>

#include "ui/toolkit/twips.h"

namespace ui {

Window::Window() : widget_(std::make_unique<QWidget>()) {}

Window::~Window() = default;

void Window::setClientSize(double width, double height) {
    widget_->setFixedSize(pixelRect(0, 0, width, height).size());
}

void Window::setCaption(const std::string& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}

void Window::setIcon(const std::string& resourceFolder) {
    const QDir folder(QString::fromStdString(resourceFolder));
    QIcon icon;
    for (const QString& file : folder.entryList(QDir::Files)) {
        icon.addFile(folder.filePath(file));
    }
    widget_->setWindowIcon(icon);
}

void Window::onLoad(std::function<void()> handler) {
    loadHandler_ = std::move(handler);
}

void Window::load() {
    if (loadHandler_) {
        loadHandler_();
    }
}

void Window::show() {
    widget_->show();
}

void Window::unload() {
    widget_->close();
}

}  // namespace ui
