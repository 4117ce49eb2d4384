#pragma once
// The one application object: owns the settings record and the run context,
// creates each window once, on first use, and is how windows reach each
// other.
#include "drill/son.h"
#include "users/reglages.h"

#include <QString>

#include <memory>
#include <random>

class Dialog;
class Dialog1;
class Dialog2;
class Form1;
class Form2;
class Form3;
class Multi;

// Set by the menu's row actions, read by the drills.
struct ContexteExercice {
    QString util;    // user's name, also the user's folder
    QString toue;    // "T", "E", "R", or empty for a part
    QString typ;     // "rallong" or empty
    QString nombase; // row title
    bool app = false; // the menu's learning box, kept in step with it
};

class Application {
public:
    // `son` defaults to the system's sound; tests pass a recorder.
    explicit Application(std::unique_ptr<drill::Son> son = nullptr);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    users::Reglages &reglages() { return reglages_; }
    ContexteExercice &contexte() { return contexte_; }
    drill::Son &son() { return *son_; }

    // Whether the end-of-list sound plays: the options' "Son" box, which
    // holds the record's `son` while the options dialog is closed.
    bool sonActif() const;

    // Pages and samples draw from this generator; seeded from the system's
    // entropy, or fixed by tests.
    std::mt19937_64 &hasard() { return hasard_; }
    void semer(quint64 graine) { hasard_.seed(graine); }

    Form1 &form1();
    Form2 &form2();
    Form3 &form3();
    // The multi-solution drill window.
    Multi &multi();
    // The history window.
    Dialog &dialog();
    // The about box and picture window.
    Dialog1 &dialog1();
    // The options dialog.
    Dialog2 &dialog2();
    bool menuCree() const { return form3_ != nullptr; }

    // Refreshes the menu's score columns when the menu exists.
    void maj();

private:
    users::Reglages reglages_;
    ContexteExercice contexte_;
    std::unique_ptr<drill::Son> son_;
    std::mt19937_64 hasard_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Multi> multi_;
    std::unique_ptr<Dialog> dialog_;
    std::unique_ptr<Dialog1> dialog1_;
    std::unique_ptr<Dialog2> dialog2_;
};
