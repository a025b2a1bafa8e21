/*
 * Stores handlers by message name and converts a message's argument to the type its handler takes.
 * Ints and floats convert to each other; other mismatches are logged through BadArg and the
 * handler is not called. Find points into the table, or returns null for an unknown name.
 */
#include "engine/core/Message.h"

#include <cmath>

#include "engine/core/Log.h"

namespace ps {

const char* MsgArgTypeName(const MsgArg& arg) {
    switch (arg.index()) {
    case 0: return "none";
    case 1: return "int";
    case 2: return "float";
    default: return "text";
    }
}

MessageTable& MessageTable::Add(std::string name, Handler h) {
    handlers_[std::move(name)] = std::move(h);
    return *this;
}

MessageTable& MessageTable::Inherit(const MessageTable& base) {
    // emplace skips names already present while Add overwrites, so a class's own handler wins
    // whether Inherit runs before or after On.
    for (const auto& [k, v] : base.handlers_) handlers_.emplace(k, v);
    return *this;
}

const MessageTable::Handler* MessageTable::Find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool MessageTable::ToInt(const MsgArg& a, int& out) {
    if (auto* i = std::get_if<int>(&a)) return out = *i, true;
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    if (auto* f = std::get_if<float>(&a)) return out = int(std::lround(*f)), true;
    return false;
}

bool MessageTable::ToFloat(const MsgArg& a, float& out) {
    if (auto* f = std::get_if<float>(&a)) return out = *f, true;
    if (auto* i = std::get_if<int>(&a)) return out = float(*i), true;
    return false;
}

void MessageTable::BadArg(const char* wanted, const MsgArg& got) {
    Log::Error(std::string("message handler wants ") + wanted + ", got " + MsgArgTypeName(got));
}

} // namespace ps
