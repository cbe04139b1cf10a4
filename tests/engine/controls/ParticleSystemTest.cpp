/*
 * Checks how many particles a system holds over time, when it ends, and where its particles are
 * drawn. Each test writes a small particle file, creates a system from it and steps the scene at
 * 24 frames a second, so counts follow from rate, lifespan and elapsed time. Positions are read
 * from the triangles recorded by a canvas, six vertices to a particle. The last test feeds in
 * absent, incomplete and broken files, which must give null and a report.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        // The files written below name this picture, and a system whose picture is not found can't
        // be created.
        writePngHeader("particle/particle_dot.png", 16, 16);
    }
    // A particle file with the given extra keys (already XML).
    void writeParticle(const std::string& name, const std::string& keys)
    {
        writeResource("particle/" + name,
                      "<plist><dict><key>picture</key><string>particle_dot.png</string>" + keys + "</dict></plist>");
    }
    // Numbers, pairs and flags are all written as string values.
    static std::string key(const std::string& k, const std::string& v)
    {
        return "<key>" + k + "</key><string>" + v + "</string>";
    }
    // An upward stream of 10 particles a second. The caller picks how long it emits, how long a
    // particle lives and how many may exist at once.
    std::string steady(const std::string& duration, const std::string& lifespan, const std::string& max)
    {
        return key("maxParticles", max) + key("lifespan", lifespan) + key("duration", duration) +
               key("emissionRate", "10") + key("speed", "40") + key("speedVariance", "10") + key("angle", "90") +
               key("angleVariance", "30") + key("positionVariance", "20 4") + key("startSize", "16") +
               key("startColor", "1 1 1 1") + key("endColor", "1 1 1 1") + key("additive", "true");
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum)
{
    // A duration of -1 never ends, and with a life of 100 seconds no particle dies during the
    // test, so the count shows emission alone.
    writeParticle("particle_yuge.plist", steady("-1", "100", "25"));
    auto ps = ParticleSystem::create("particle_yuge.plist");
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->describe(), "particle_yuge.plist");
    scene->addChild(ps);
    frames(24);
    EXPECT_EQ(ps->particleCount(), 10);
    frames(12);
    // 36 frames are 1.5 seconds, at 10 a second.
    EXPECT_EQ(ps->particleCount(), 15);
    frames(48);
    // After 84 frames, 3.5 seconds, the rate alone would have given 35.
    EXPECT_EQ(ps->particleCount(), 25) << "capped at the maximum";
    EXPECT_TRUE(ps->isActive());

    ps->stopSystem();
    frames(24);
    EXPECT_EQ(ps->particleCount(), 25) << "stopping ends emission, not the particles";
    // A reset drops the living particles and starts emitting again, so the next second gives 10 as
    // the first one did.
    ps->resetSystem();
    EXPECT_EQ(ps->particleCount(), 0);
    frames(24);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(missing.empty());
}

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfWhenAsked)
{
    writeParticle("particle_coin2.plist", steady("1", "0.5", "100") + key("autoRemove", "true"));
    auto ps = ParticleSystem::create("particle_coin2.plist");
    ASSERT_TRUE(ps);
    scene->addChild(ps);
    frames(24);
    EXPECT_FALSE(ps->isActive());
    // Emission ended after one second, but particles born in its last half second are still alive.
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_EQ(ps->parent(), scene.get()) << "still showing its last particles";
    // 13 frames are about 0.54 seconds, just over the 0.5 that the last particle can live.
    frames(13);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->parent(), nullptr);

    // Without autoRemove a finished system stays.
    writeParticle("particle_stay.plist", steady("1", "0.5", "100"));
    auto stay = ParticleSystem::create("particle_stay.plist");
    scene->addChild(stay);
    // Two seconds is past the 1.5 by which the last particle is gone.
    frames(48);
    EXPECT_EQ(stay->parent(), scene.get());
}

TEST_F(ParticleSystemTest, ZeroDurationIsOneBurst)
{
    writeParticle("particle_bookBack.plist", key("maxParticles", "30") + key("lifespan", "1") + key("duration", "0"));
    auto ps = ParticleSystem::create("particle_bookBack.plist");
    ASSERT_TRUE(ps);
    ps->setAutoRemoveOnFinish(true);
    // Overrides the 30 from the file; set before the first frame, since the whole burst comes out
    // then.
    ps->setTotalParticles(12);
    scene->addChild(ps);
    frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    // 30 frames are 1.25 seconds, longer than the life of 1 second.
    frames(30);
    EXPECT_EQ(ps->parent(), nullptr);
}

TEST_F(ParticleSystemTest, ParticlesStayBehindWhenTheEmitterMovesAndRepeatWithTheSeed)
{
    writeParticle("particle_yuge2.plist", steady("-1", "100", "50"));
    auto drawOnce = [&](float moveTo) {
        // Seeding anew on each call, before the system is created, gives both runs the same random
        // sequence.
        Director::instance().setRandom(std::make_shared<RandomSource>(99));
        auto ps = ParticleSystem::create("particle_yuge2.plist");
        ps->setPosition(100, 100);
        scene->addChild(ps);
        frames(12);
        ps->setPosition(moveTo, 300);
        RecordingCanvas canvas;
        canvas.drawTree(*scene);
        // Without this the second run would also draw the first run's particles.
        ps->removeFromParent();
        return canvas.triangles;
    };
    auto here = drawOnce(100);
    auto moved = drawOnce(250);
    ASSERT_EQ(here.size(), 1u);
    ASSERT_EQ(moved.size(), 1u);
    // Half a second at 10 a second gives 5 particles, each a quad of two triangles.
    EXPECT_EQ(here[0].vertices.size(), 5u * 6);
    EXPECT_TRUE(here[0].additive);
    EXPECT_NE(here[0].texture.find("particle_dot.png"), std::string::npos);
    for (size_t i = 0; i < here[0].vertices.size(); ++i) {
        // Same seed, same particles; the move leaves them where they were.
        EXPECT_FLOAT_EQ(here[0].vertices[i].position.x, moved[0].vertices[i].position.x);
        EXPECT_FLOAT_EQ(here[0].vertices[i].position.y, moved[0].vertices[i].position.y);
        // Started within the emitter box (±20, ±4) and flew upwards at 30..50 points a second.
        EXPECT_NEAR(here[0].vertices[i].position.x, 100, 20 + 8 + 25 + 1);
        // The lowest possible start is 4 below the emitter, a quad of size 16 reaches 8 below its
        // centre, and 1 is slack. In the sideways bound above, 25 is the top speed of 50 for half
        // a second.
        EXPECT_GT(here[0].vertices[i].position.y, 100 - 4 - 8 - 1);
    }
}

TEST_F(ParticleSystemTest, RingEmitterStartsOnItsEllipseAndFliesOutwards)
{
    // The angle is 0 for all particles, yet they must fly outwards: with an emitter radius the
    // direction comes from the place on the ring.
    writeParticle("particle_Star.plist", key("maxParticles", "40") + key("lifespan", "10") + key("duration", "0") +
                                             key("speed", "24") + key("angle", "0") + key("startSize", "2") +
                                             key("emitterRadius", "100 50") + key("startColor", "1 1 1 1") +
                                             key("endColor", "1 1 1 1"));
    auto ps = ParticleSystem::create("particle_Star.plist");
    ASSERT_TRUE(ps);
    ps->setPosition(160, 240);
    scene->addChild(ps);
    // Each particle's distance from the emitter, in units of the ellipse (1 on it).
    auto reaches = [&] {
        RecordingCanvas canvas;
        canvas.drawTree(*scene);
        std::vector<float> out;
        // With nothing drawn there is no first batch to index; the size check in the test then
        // fails cleanly.
        if (canvas.triangles.empty()) return out;
        const auto& v = canvas.triangles[0].vertices;
        for (size_t i = 0; i + 6 <= v.size(); i += 6) {
            Point c;
            // The mean of the six vertices is the quad's centre. The two corners shared by both
            // triangles count twice, but they are opposite each other and balance out.
            for (size_t k = i; k < i + 6; ++k) c = c + Point{v[k].position.x / 6, v[k].position.y / 6};
            // Dividing by the radii turns the ellipse into a unit circle: (260, 240) and (160,
            // 290) both give 1.
            out.push_back(std::hypot((c.x - 160) / 100, (c.y - 240) / 50));
        }
        return out;
    };
    frames(1);
    std::vector<float> start = reaches();
    ASSERT_EQ(start.size(), 40u);
    // One frame at speed 24 may already have moved a particle 1 point, which is 0.02 on the short
    // axis of 50, inside the tolerance.
    for (float r : start) EXPECT_NEAR(r, 1.0f, 0.03f) << "born on the ring";
    frames(24);
    std::vector<float> later = reaches();
    ASSERT_EQ(later.size(), start.size());
    // Another second adds 24 points: 0.24 along the long axis and 0.48 along the short one, both
    // above 0.1. Comparing by index relies on the particles keeping their draw order.
    for (size_t i = 0; i < later.size(); ++i) EXPECT_GT(later[i], start[i] + 0.1f) << "flying outwards";
}

TEST_F(ParticleSystemTest, MissingFilesPicturesAndKeysGiveNull)
{
    EXPECT_FALSE(ParticleSystem::create("particle_none.plist"));
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "particle:particle_none.plist");

    writeResource("particle/particle_nopic.plist", "<plist><dict><key>picture</key><string>absent.png</string>" +
                                                       key("maxParticles", "3") + key("lifespan", "1") +
                                                       "</dict></plist>");
    // Here the particle file is found and its picture is not, so the report names the picture.
    EXPECT_FALSE(ParticleSystem::create("particle_nopic.plist"));
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_NE(missing[1].find("absent.png"), std::string::npos);

    // Has a picture but no lifespan, which a system can't do without.
    writeParticle("particle_nolife.plist", key("maxParticles", "3"));
    EXPECT_FALSE(ParticleSystem::create("particle_nolife.plist"));
    writeResource("particle/particle_broken.plist", "<plist><dict><key>picture</key>");
    EXPECT_FALSE(ParticleSystem::create("particle_broken.plist"));
    // The file without a lifespan and the one cut off in the middle add two reports to the earlier
    // two.
    EXPECT_EQ(missing.size(), 4u);
}

}  // namespace
