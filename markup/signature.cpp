// The owner's signature.
#include "markup/signature.h"

#include "build_settings.h"
#include "markup/attribute_value.h"

namespace markup {

std::string Signature(const OwnerDetails& owner, std::string_view productHomePage) {
    std::string text = "<address>" + owner.text1;
    text += " <A HREF=\"" + QuotedValue(owner.homePage) + "\">" + owner.name + "</A>";
    text += " (<A HREF=\"mailto:" + QuotedValue(owner.email) + "\">" + owner.email + "</A>) ";
    if (owner.credit) text += owner.creditText + " <A HREF=\"" + QuotedValue(productHomePage) + "\">Marquill</a>.<br>";
    if (owner.date) text += owner.dateLead + " " + owner.dateText;
    return text + "</address>";
}

Outcome InsertSignature(platform::EditControl& edit, const OwnerDetails& owner) {
    OwnerDetails inDocument = owner;
    for (std::string* field : {&inDocument.text1, &inDocument.name, &inDocument.email, &inDocument.homePage,
                               &inDocument.creditText, &inDocument.dateLead})
        *field = InDocumentEncoding(edit, *field);
    return InsertPlain(edit, Signature(inDocument, build::homePage));
}

Outcome OwnerDetailsCommand(platform::EditControl& edit) {
    prompts().ownerDetails([&edit](const OwnerDetails& owner) { InsertSignature(edit, owner); });
    return Outcome::Done;
}

}   // namespace markup
