#include "application.h"
#include "users/form2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    Application app;
    app.form2().show();
    return qapp.exec();
}
