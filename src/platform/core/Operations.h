#pragma once
// Operations a behaviour lets the engine call by name: delayed calls (Invoke), button bindings and
// messages from the platform side. Each behaviour class lists its own in one static table, which
// lives as long as the program: delayed calls keep its entries rather than their names.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hf {

class Behaviour;

using OperationArg = std::variant<std::monostate, int, float, std::string>;

class OperationTable {
public:
    using Invoker = std::function<void(Behaviour&, const OperationArg&)>;
    struct Entry {
        std::string name;
        Invoker invoke;
    };

    template <class T> OperationTable& Add(std::string name, void (T::*fn)()) {
        return Put(std::move(name), [fn](Behaviour& b, const OperationArg&) { (static_cast<T&>(b).*fn)(); });
    }
    template <class T> OperationTable& Add(std::string name, void (T::*fn)(int)) {
        return Put(std::move(name), [fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsInt(a)); });
    }
    template <class T> OperationTable& Add(std::string name, void (T::*fn)(float)) {
        return Put(std::move(name), [fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsFloat(a)); });
    }
    template <class T> OperationTable& Add(std::string name, void (T::*fn)(const std::string&)) {
        return Put(std::move(name), [fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsString(a)); });
    }
    // Static operations (of all-static services) bound to a scene object.
    OperationTable& Add(std::string name, std::function<void(const OperationArg&)> fn) {
        return Put(std::move(name), [fn = std::move(fn)](Behaviour&, const OperationArg& a) { fn(a); });
    }

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    static int AsInt(const OperationArg& a);
    static float AsFloat(const OperationArg& a);
    static std::string AsString(const OperationArg& a);

private:
    OperationTable& Put(std::string name, Invoker fn);
    std::vector<Entry> entries_;
};

}  // namespace hf
