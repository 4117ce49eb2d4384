#include "progress/majmenu.h"

#include "menu/form3.h"

namespace progress {

void majMenu(Form3 &menu)
{
    Q_UNUSED(menu);
}

} // namespace progress
