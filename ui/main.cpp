#include "ui/form1.h"
#include "ui/toolkit/application.h"

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    application.setDesktopEntry("tessivane");
    ui::Form1 form;
    form.open();
    return application.run();
}
