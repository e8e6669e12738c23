#pragma once
// How a record offers itself to Json: a static JsonFields() returning a tuple of Field(...) in the
// order the members are written, and kJsonName, the record's name in error lines.
#include <tuple>

namespace rb {

template <typename Record, typename Member>
struct JsonField {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr JsonField<Record, Member> Field(const char* name, Member Record::*member) {
    return {name, member};
}

}  // namespace rb
