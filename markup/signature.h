// The owner's signature: an ADDRESS element with the home-page and mail links.
#pragma once

#include <string>
#include <string_view>

#include "markup/prompts.h"
#include "markup/selection.h"

namespace markup {

// The signature as written, in fixed case: the lead-in, the name linked to the home page, the
// mail link, then the credit line and the date line when chosen.
[[nodiscard]] std::string Signature(const OwnerDetails& owner, std::string_view productHomePage);
// In front of the selection; the tag case does not apply.
Outcome InsertSignature(platform::EditControl& edit, const OwnerDetails& owner);
// Command 51: the owner details dialog, where each Insert puts the signature in.
Outcome OwnerDetailsCommand(platform::EditControl& edit);

}   // namespace markup
