#pragma once
// Paints the menu's date and score columns from the user's history.
class Form3;

namespace progress {

void majMenu(Form3 &menu);

} // namespace progress
