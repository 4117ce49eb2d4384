#include "drill/form1.h"

#include "application.h"

Form1::Form1(Application &app, QWidget *parent) : QWidget(parent), app_(app) {}

void Form1::commencer(const QString &fichier)
{
    Q_UNUSED(fichier);
}
