// Field values put in by Browse and the lists.
#include "dialogs/field_value.h"

namespace dialogs {

void PutIntoField(platform::DialogHost& host, int id, std::string_view value) {
    host.setItemText(id, value);
    host.selectEditText(id, 0, static_cast<int>(value.size()));
    host.setFocus(id);
}

}   // namespace dialogs
