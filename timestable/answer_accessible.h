// The answer field as assistive tools reach it. Qt's own interface for a line edit sets the text
// the same way whether a tool replaces it whole or inserts one character, so the field could not
// tell an answer from its first digit, and it let letters past the field's digits-only rule. This
// one hands each change to AnswerField::SetFromOutside, saying whether the text was set whole.
#pragma once

namespace timestable {

class AnswerField;

// Makes `field`'s accessible interface this one: for every answer field from now on, and for
// `field` also where an accessibility bridge asked for one while it was being made, when only
// Qt's own could answer.
void MakeAnswerAccessible(AnswerField& field);

}  // namespace timestable
