/*
 * Owns the settings record, the run context, the sound and the random generator. Each window is
 * built on first call to its accessor and is handed this object, which is how windows reach one
 * another.
 */
#include "application.h"

#include "drill/form1.h"
#include "drill/multi.h"
#include "drill/son.h"
#include "menu/form3.h"
#include "progress/dialog.h"
#include "users/dialog1.h"
#include "users/dialog2.h"
#include "users/form2.h"

#include <QCheckBox>

// A null sound falls back to the system's sound, so son() can always dereference.
Application::Application(std::unique_ptr<drill::Son> son)
    : son_(son ? std::move(son) : std::make_unique<drill::SonSysteme>()),
      hasard_(std::random_device{}())
{
}

Application::~Application() = default;

bool Application::sonActif() const
{
    // Reads dialog2_ directly, not dialog2(), so that asking never creates the options dialog.
    // While that dialog is open, its box wins over the record.
    if (dialog2_ && dialog2_->ouvert())
        return dialog2_->Check1->isChecked();
    return users::sonCoche(reglages_.son);
}

Form1 &Application::form1()
{
    if (!form1_)
        form1_ = std::make_unique<Form1>(*this);
    return *form1_;
}

Form2 &Application::form2()
{
    if (!form2_)
        form2_ = std::make_unique<Form2>(*this);
    return *form2_;
}

Form3 &Application::form3()
{
    if (!form3_)
        form3_ = std::make_unique<Form3>(*this);
    return *form3_;
}

Multi &Application::multi()
{
    if (!multi_)
        multi_ = std::make_unique<Multi>(*this);
    return *multi_;
}

Dialog &Application::dialog()
{
    if (!dialog_)
        dialog_ = std::make_unique<Dialog>();
    return *dialog_;
}

Dialog1 &Application::dialog1()
{
    if (!dialog1_)
        dialog1_ = std::make_unique<Dialog1>(*this);
    return *dialog1_;
}

Dialog2 &Application::dialog2()
{
    if (!dialog2_)
        dialog2_ = std::make_unique<Dialog2>(*this);
    return *dialog2_;
}

void Application::maj()
{
    // Leaves a menu that does not exist yet uncreated.
    if (form3_)
        form3_->maj();
}
