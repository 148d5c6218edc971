#pragma once
// The net as a soft volume: a ball inside it loses a little of its speed each step, most of it
// sideways, the way a swish slows and straightens. It never stops a ball or turns it back.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace hf {
class Rigidbody;
}

namespace hf::content {

class NetDamper final : public BehaviourOf<NetDamper> {
public:
    float sidewaysDamping = 4.0f;  // per second
    float verticalDamping = 1.0f;  // per second

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FixedUpdate() override;
    void VisitRefs(RefVisitor& visit) override { visit(inside_); }

private:
    std::vector<Ref<Rigidbody>> inside_;
};

}  // namespace hf::content
