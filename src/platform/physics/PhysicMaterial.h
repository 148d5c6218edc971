#pragma once
// How a surface bounces and grips. Bullet keeps one restitution and one friction per body; the world
// combines the two bodies' values at each contact by the rule below.
namespace hf {

// When the two materials of a contact ask for different rules, the later one in this list wins
// (Average < Minimum < Multiply < Maximum), so a ball that says Maximum bounces the same off any floor.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    float bounciness = 0.0f;       // restitution: 0 stops dead, 1 keeps the whole normal speed
    float friction = 0.6f;         // Coulomb friction coefficient
    float rollingFriction = 0.0f;  // resists rolling; a ball without it rolls for ever on a flat floor
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// The combined value of one contact, by the rule above.
float CombineMaterialValue(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);

}  // namespace hf
