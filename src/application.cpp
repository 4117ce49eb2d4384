#include "application.h"

#include "drill/form1.h"
#include "drill/son.h"
#include "menu/form3.h"
#include "users/form2.h"

Application::Application(std::unique_ptr<drill::Son> son)
    : son_(son ? std::move(son) : std::make_unique<drill::SonSysteme>()),
      hasard_(std::random_device{}())
{
}

Application::~Application() = default;

bool Application::sonActif() const
{
    return reglages_.son == 1;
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

void Application::maj()
{
    if (form3_)
        form3_->maj();
}
