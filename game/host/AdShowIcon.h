#pragma once
// Objects shown or hidden by the channel profile: each asks once on first activation, and the first
// answer sets every active object of its class (an object once hidden is not found again).
//     AdShowIcon     by showAdIcon
//     AdShowSideBar  by showSideCard
//     AdShowTurn     hidden on the oppo channels (oppo, oppo_rpk, oppo_o_rpk), shown on the others
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "game/host/ChannelObj.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

template <class Self>
class ChannelShown : public Behaviour {
public:
    void OnFirstActivate() override {
        World* w = &world();
        ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([w](const ChannelObj& c) {
            if (World::Current() != w) return; // the world that asked is gone
            const bool show = Self::ShownBy(c);
            for (Self* s : w->FindObjectsOfType<Self>()) s->ChengeShow(show);
        }));
    }
    void ChengeShow(bool show) { gameObject()->SetActive(show); }
};

class AdShowIcon : public ChannelShown<AdShowIcon> {
public:
    static void Describe(TypeBuilder<AdShowIcon>&) {}
    static bool ShownBy(const ChannelObj& c) { return c.showAdIcon; }
};

class AdShowSideBar : public ChannelShown<AdShowSideBar> {
public:
    static void Describe(TypeBuilder<AdShowSideBar>&) {}
    static bool ShownBy(const ChannelObj& c) { return c.showSideCard; }
};

class AdShowTurn : public ChannelShown<AdShowTurn> {
public:
    static void Describe(TypeBuilder<AdShowTurn>&) {}
    static bool ShownBy(const ChannelObj& c) {
        return c.initChannel != Channel::oppo && c.initChannel != Channel::oppo_rpk && c.initChannel != Channel::oppo_o_rpk;
    }
};

} // namespace ps::game
