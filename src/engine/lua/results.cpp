/*
 * Holds the run-time list of results and the tagged values in it, whose kind decides which Lua
 * value push() leaves on the stack.
 */
#include "engine/lua/results.h"

#include <fmt/format.h>

namespace tavimor::lua {

// A null pointer becomes nil with an empty text, as a std::string cannot be built from null.
Value::Value(const char* text) : kind_(text ? Kind::Text : Kind::Nil), text_(text ? text : "") {}
Value::Value(std::string_view text) : kind_(Kind::Text), text_(text) {}
Value::Value(const std::string& text) : kind_(Kind::Text), text_(text) {}

void Value::push(lua_State* state) const {
    switch (kind_) {
        case Kind::Nil: return pushNil(state);
        // A flag is kept in number_ as 0 or 1.
        case Kind::Bool: return pushBool(state, number_ != 0);
        case Kind::Number: return pushNumber(state, number_);
        case Kind::Text: return pushText(state, text_);
    }
}

Results::Results() = default;
Results::Results(std::initializer_list<Value> values) : values_(values) {}

Results& Results::add(Value value) {
    values_.push_back(std::move(value));
    return *this;
}

Results& Results::add(std::initializer_list<Value> values) {
    values_.insert(values_.end(), values);
    return *this;
}

// The list must not be appended to itself, as adding may move the values being walked.
Results& Results::append(const Results& more) { return addEach(more); }

std::string joinKinds(std::initializer_list<std::string> kinds) { return fmt::to_string(fmt::join(kinds, ", ")); }

}  // namespace tavimor::lua
