// The form dialog ("FormsDlgBox"): the action, the actions used before, and POST or GET.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// Opens with POST chosen every time; OK adds the action to history list FORM.
class FormsDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::FormAnswer& answer() const { return answer_; }

private:
    void choose(platform::DialogHost& host, markup::FormMethod method);

    markup::FormAnswer answer_;
};

}   // namespace dialogs
