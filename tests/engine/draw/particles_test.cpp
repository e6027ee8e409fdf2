/*
 * Steps emitters frame by frame and checks how many particles live, where they are and what is
 * drawn. The expected counts rest on 30 frames a second, so they hold only for that frame rate.
 */
#include "engine/draw/particles.h"

#include "engine/draw/render_fixture.h"

namespace foothill {
namespace {

TEST_F(RenderTest, ParticlesAreBornAtTheirRateMoveFallAndDieOfAge) {
    Node& node = Build(R"(<node name="fountain"><Particles rate="30" burst="5" duration="1" lifetime="0.5" speed="200"
                              direction="90" spread="0" gravity="0 -400" startSize="10" endSize="10"
                              startColor="ffffff" endColor="ffffff"/></node>)");
    Particles& particles = node.Get<Particles>();
    Frames(1);
    // The burst, then a particle a frame at 30 a second.
    EXPECT_EQ(particles.Count(), 6);
    Frames(5);
    // Six frames are 0.2 seconds, less than the 0.5 second lifetime, so none has died: 5 + 6.
    EXPECT_EQ(particles.Count(), 11);
    const Rect bounds = particles.Bounds();
    EXPECT_NEAR(bounds.min.x, -5, 0.01f);
    EXPECT_NEAR(bounds.max.x, 5, 0.01f);
    EXPECT_GT(bounds.max.y, 30);

    Shoot();
    EXPECT_THAT(At({0, bounds.max.y - 2}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({20, 20}), LooksLike(kTeal));

    // Emitting stops after its duration; the last ones live out their half second.
    Frames(45);
    // 51 frames make 1.7 seconds, past the 1 second of emitting plus the last particle's half
    // second.
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_EQ(particles.Count(), 0);
    Shoot();
    EXPECT_THAT(At({0, bounds.max.y - 2}), LooksLike(kTeal));
}

TEST_F(RenderTest, ParticlesNeverOutnumberTheirLimitAndRiseAndFallUnderGravity) {
    Particles& particles = Node::Create("sparks").Add<Particles>();
    particles.maxParticles = 3;
    particles.spread = 0;
    particles.direction = 90;
    particles.gravity = {0, -1000};
    particles.lifetime = 10;
    particles.Emit(10);
    EXPECT_EQ(particles.Count(), 3);
    Frames(3);
    const float high = particles.Bounds().max.y;
    // The lifetime of 10 seconds outlasts these 12 frames, so the lower top comes from falling and
    // not from deaths.
    Frames(9);
    EXPECT_LT(particles.Bounds().max.y, high);
}

}  // namespace
}  // namespace foothill
