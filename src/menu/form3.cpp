#include "menu/form3.h"

#include "application.h"
#include "progress/majmenu.h"

Form3::Form3(Application &app, QWidget *parent) : QWidget(parent), app_(app) {}

void Form3::maj()
{
    progress::majMenu(*this);
}
