#include "users/form2.h"

#include "application.h"

Form2::Form2(Application &app, QWidget *parent) : QWidget(parent), app_(app) {}
