#pragma once
// The start-up window: choose or create the user, then "LANCER".
#include <QWidget>

class Application;

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Application &app, QWidget *parent = nullptr);

private:
    Application &app_;
};
