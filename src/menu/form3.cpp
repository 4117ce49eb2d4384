#include "menu/form3.h"

#include "application.h"

Form3::Form3(Application &app, QWidget *parent) : QWidget(parent), app_(app) {}

void Form3::maj() {}
