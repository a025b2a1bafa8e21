/*
 * Keeps the dim view hidden: the first activation and the Show message both switch it off,
 * whatever the argument.
 */
#include "game/host/QADMask.h"

#include "engine/content/TypeRegistry.h"

namespace ps::game {

void QADMask::OnFirstActivate() {
    if (SceneObject* v = View.Get()) v->SetActive(false);
}

void QADMask::Show(const std::string&) {
    if (SceneObject* v = View.Get()) v->SetActive(false);
}

void QADMask::Describe(TypeBuilder<QADMask>& b) { b.Field("View", &QADMask::View); }

} // namespace ps::game
