#include "engine/ui/UiFields.h"

namespace ps::ui_fields {

// [{"target": {...}, "message": "Name", "arg": 3}, ...]
void ReadCalls(std::vector<PersistentCall>& calls, Component& owner, const Json& j, LoadContext& ctx,
               const std::string& field) {
    if (!j.is_array()) return ctx.Error("field " + field + " wants a list of calls");
    calls.clear();
    for (const Json& item : j) {
        if (!item.is_object() || !item.contains("message") || !item["message"].is_string()) {
            ctx.Error("field " + field + ": a call needs a \"message\" text");
            continue;
        }
        PersistentCall call;
        call.message = item["message"].get<std::string>();
        if (item.contains("arg")) {
            const Json& a = item["arg"];
            call.fixedArg = true;
            if (a.is_boolean()) call.arg = a.get<bool>() ? 1 : 0;
            else if (a.is_number_integer()) call.arg = a.get<int>();
            else if (a.is_number()) call.arg = a.get<float>();
            else if (a.is_string()) call.arg = a.get<std::string>();
            else if (!a.is_null()) ctx.Error("field " + field + ": \"arg\" must be a number, text or bool");
        }
        calls.push_back(std::move(call));
        const size_t index = calls.size() - 1;
        Json target = item.contains("target") ? item["target"] : Json();
        if (target.is_null()) {
            calls.back().target = owner.owner(); // no target: the widget's own object
            continue;
        }
        Ref<Component> self(&owner);
        ctx.fixups.push_back([&ctx, &calls, index, target, self] {
            if (!self) return;
            if (SceneObject* o = ctx.ResolveObject(target)) calls[index].target = o;
        });
    }
}

Json WriteCalls(const std::vector<PersistentCall>& calls, const Component& owner) {
    Json a = Json::array();
    for (const PersistentCall& c : calls) {
        Json item;
        item["target"] = codec::WriteRef(c.target.Get(), owner.owner());
        item["message"] = c.message;
        if (c.fixedArg) {
            if (auto* i = std::get_if<int>(&c.arg)) item["arg"] = *i;
            else if (auto* f = std::get_if<float>(&c.arg)) item["arg"] = *f;
            else if (auto* s = std::get_if<std::string>(&c.arg)) item["arg"] = *s;
        }
        a.push_back(item);
    }
    return a;
}

} // namespace ps::ui_fields
