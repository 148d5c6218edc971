// Materials as the game uses them (a ball's own material, shared materials), particle switches and
// trails, simulated in-process without a window.
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Materials, OwnMaterialIsACopyAndCopiesOfAnObjectKeepTheirOwn) {
    test::EngineFixture fx;
    auto shared = Material::Make(Shading::Lit, "Ball");
    shared->SetColor("_Color", Vec4(0.8f, 0.8f, 0.8f, 1));
    GameObject* a = GameObject::Create("Ball");
    auto* ra = a->AddComponent<MeshRenderer>(meshes::Sphere(0.12f), shared);
    GameObject* b = Instantiate(*a);
    auto* rb = b->GetComponent<MeshRenderer>();
    EXPECT_EQ(rb->sharedMaterial, shared) << "a copy shares the shared material";

    auto tex = Texture::Make("t", 2, 2);
    ra->material().SetMainTexture(tex);
    EXPECT_NE(ra->sharedMaterial, shared);
    EXPECT_EQ(ra->material().mainTexture(), tex);
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the shared material is untouched";
    EXPECT_EQ(rb->sharedMaterial->mainTexture(), nullptr);

    // A copy of an object with its own material gets its own copy of that, not the same one.
    GameObject* c = Instantiate(*a);
    auto* rc = c->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->sharedMaterial->mainTexture(), tex);
    rc->sharedMaterial->SetColor("_TintColor", Vec4(1, 0, 0, 1));
    EXPECT_EQ(ra->material().GetColor("_TintColor"), Vec4(0.5f)) << "unset tint reads as mid grey";
}

TEST(Particles, SwitchesRateAndLifetime) {
    test::EngineFixture fx;
    GameObject* o = GameObject::Create("Fire");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 100;
    ps->startLifetime = 0.5f;
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    for (int i = 0; i < 30; ++i) ps->Simulate(1 / 60.0f);
    // After the first lifetime, births and deaths balance at rate x lifetime.
    EXPECT_NEAR(static_cast<float>(ps->particleCount()), 50, 3);

    ps->emissionEnabled = false;
    ps->Simulate(0.25f);
    EXPECT_LT(ps->particleCount(), 30u) << "no births with emission off; the old ones die";
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 0u);

    ps->emissionEnabled = true;
    ps->Stop();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0u) << "a stopped system births nothing";
    ps->Play();
    ps->SetTime(50);  // as if it had run for long: full at once
    EXPECT_NEAR(static_cast<float>(ps->particleCount()), 50, 1);
    ps->Simulate(0);  // no time, no change
    EXPECT_NEAR(static_cast<float>(ps->particleCount()), 50, 1);
    EXPECT_FLOAT_EQ(ps->time(), 50);

    // Half the rate (low quality) halves the steady count.
    ps->Clear();
    for (int i = 0; i < 60; ++i) ps->Simulate(1 / 60.0f, 0.5f);
    EXPECT_NEAR(static_cast<float>(ps->particleCount()), 25, 3);
}

TEST(Trails, PointsFollowTheObjectAndExpire) {
    test::EngineFixture fx;
    GameObject* o = GameObject::Create("Ball");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    double t = 0;
    for (int i = 0; i < 20; ++i, t += 1 / 60.0) {
        o->transform().SetPosition({static_cast<float>(i) * 0.1f, 0, 0});
        trail->Sample(t);
    }
    EXPECT_EQ(trail->pointCount(), 20u);
    Mesh ribbon;
    trail->BuildGeometry({0, 0, -10}, t, ribbon);
    EXPECT_EQ(ribbon.vertexCount(), 40u);
    EXPECT_EQ(ribbon.indices.size(), 19u * 6);
    // The tail is narrower and fainter than the head.
    EXPECT_LT(ribbon.colors.front().w, ribbon.colors.back().w);

    trail->Sample(t + 1);  // standing still for longer than the trail lives
    EXPECT_EQ(trail->pointCount(), 1u);
    trail->Clear();
    EXPECT_EQ(trail->pointCount(), 0u);

    // Switched off and on, it starts afresh rather than drawing a streak from where it was.
    trail->Sample(t + 1.01);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(trail->pointCount(), 0u);
}

}  // namespace
}  // namespace hf
