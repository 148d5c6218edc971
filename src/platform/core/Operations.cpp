/*
 * Stores named operations in the order they were added and converts the argument of a call to the
 * type its method takes. Find returns a pointer into the vector, which a later Put may move, so a
 * table must be filled before its entries are kept.
 */
#include "platform/core/Operations.h"

#include <charconv>

namespace hf {

const OperationTable::Entry* OperationTable::Find(std::string_view name) const {
    // With duplicate names the first one added wins.
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

OperationTable& OperationTable::Put(std::string name, Invoker fn) {
    entries_.push_back({std::move(name), std::move(fn)});
    return *this;
}

int OperationTable::AsInt(const OperationArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        // Text that does not start with a number leaves 0, while "12abc" gives 12.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float OperationTable::AsFloat(const OperationArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) {
        float v = 0;  // from_chars ignores the locale, unlike strtof
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

std::string OperationTable::AsString(const OperationArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

}  // namespace hf
