#pragma once
// A shop that sells skins for coins (the skin shop, and the role tab of the shop): what a skin item
// calls on the panel it sits in.
namespace ps::game {

class SkinSeller {
public:
    virtual ~SkinSeller() = default;
    virtual void Buy(int id) = 0;
    virtual void Use(int id) = 0;
};

} // namespace ps::game
