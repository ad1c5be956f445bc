#include <QApplication>

#include "ui/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("tessivane");
    ui::Form1 form;
    form.open();
    return QApplication::exec();
}
