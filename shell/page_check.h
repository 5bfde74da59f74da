// Check Page and Tidy Page: the page checked with HTML Tidy and our own link checks, its findings
// in a list below the edit control and marked in the text; while the list is open the page is
// checked again after each pause in typing, on a worker, and results for an older text dropped.
#pragma once

#include <cstdint>

namespace shell {

std::intptr_t CheckPageCommand(std::intptr_t lParam);
std::intptr_t NextFindingCommand(std::intptr_t lParam);
std::intptr_t PreviousFindingCommand(std::intptr_t lParam);
std::intptr_t GoToFindingCommand(std::intptr_t row);
std::intptr_t CloseFindingsCommand(std::intptr_t lParam);
// Replaces the page by tidy's cleaned text as one undo step, or says why it cannot.
std::intptr_t TidyPageCommand(std::intptr_t lParam);

// At every change of the text: while the list is open, a check is due after the pause.
void PageCheckTextChanged();
// At window creation and destruction: no list, and no result still on its way is shown.
void ResetPageCheck();

}   // namespace shell
