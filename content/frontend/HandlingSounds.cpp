/*
 * Synthesises the sounds of handling goods, of doors and of footsteps by layering short pieces of
 * noise and tone. Each builder shapes its layers separately, mixes them into one buffer at a start
 * time and gain, and runs Finish once all layers are in. Swinging and rushing air share one local
 * helper. Each noise layer has its own seed, so a new layer should take an unused one to avoid
 * repeating the same noise.
 */
#include "content/frontend/SoundBuilders.h"

namespace Quillmarsh::Aislewise::SoundBuilders {

using namespace SoundKit;

namespace {
/// Air moved by something swinging or flying past.
Buffer Whoosh(float seconds, uint32_t seed, float fromHz, float midHz, float toHz, float peakAt) {
    Buffer air = Noise(seconds, seed);
    // The sweep and the swell get the same peakAt, so the air is brightest at the moment it is
    // loudest. The high-pass between them takes out the rumble below 150 Hz.
    SweepLowPass(air, fromHz, midHz, toHz, peakAt);
    HighPass(air, 150.0f);
    Swell(air, peakAt);
    return air;
}
} // namespace

Buffer Pick() {
    Buffer out;
    Mix(out, Thud(240.0f, 150.0f, 0.12f, 0.03f), 0.0f, 0.7f);
    Mix(out, NoiseBurst(0.1f, 11, 300.0f, 1800.0f, 0.001f, 0.018f), 0.0f, 0.9f);
    // A small rising blip makes the grab read as "got it" rather than as a knock.
    Buffer blip = Tone(520.0f, 780.0f, 0.07f);
    // Shaped before mixing, so the envelope acts on the blip alone and leaves the knock untouched.
    Pluck(blip, 0.003f, 0.02f);
    Mix(out, blip, 0.02f, 0.22f);
    Finish(out, 0.14f, 0.55f);
    return out;
}

Buffer Throw() {
    Buffer out = Whoosh(0.32f, 21, 400.0f, 2600.0f, 700.0f, 0.4f);
    Finish(out, 0.32f, 0.5f);
    return out;
}

Buffer Impact() {
    Buffer out;
    Mix(out, Thud(130.0f, 55.0f, 0.25f, 0.06f), 0.0f, 1.0f);
    // The low burst gives the blow its body, while the quieter one above 1000 Hz adds a brief
    // contact click.
    Mix(out, NoiseBurst(0.12f, 31, 0.0f, 700.0f, 0.0005f, 0.025f), 0.0f, 1.6f);
    Mix(out, NoiseBurst(0.05f, 32, 1000.0f, 3000.0f, 0.0005f, 0.008f), 0.0f, 0.4f);
    Finish(out, 0.26f, 0.65f);
    return out;
}

Buffer Draw() {
    Buffer out;
    Buffer slide = Noise(0.16f, 41);
    BandPass(slide, 1500.0f, 6000.0f);
    Swell(slide, 0.3f);
    Mix(out, slide, 0.0f, 1.0f);
    Mix(out, Ping(1200.0f, 0.04f, 0.001f, 0.01f), 0.0f, 0.25f);
    Finish(out, 0.18f, 0.45f);
    return out;
}

Buffer Flip() {
    Buffer out;
    // Two flaps 0.06 s apart, the second softer: its burst has gain 0.7 and its thud 0.35, against
    // 1.0 and 0.5 for the first.
    for (int flap = 0; flap < 2; ++flap) {
        const float at = 0.06f * static_cast<float>(flap);
        const float gain = flap == 0 ? 1.0f : 0.7f;
        Mix(out, NoiseBurst(0.07f, 51 + flap, 400.0f, 2000.0f, 0.001f, 0.015f), at, gain);
        Mix(out, Thud(180.0f, 120.0f, 0.08f, 0.025f), at, 0.5f * gain);
    }
    Finish(out, 0.16f, 0.5f);
    return out;
}

Buffer TrashCan() {
    Buffer out;
    Mix(out, Thud(90.0f, 50.0f, 0.4f, 0.09f), 0.0f, 1.0f);
    // The bin's own hollow ring under the thud.
    Mix(out, Ping(160.0f, 0.4f, 0.002f, 0.12f), 0.0f, 0.25f);
    Mix(out, Ping(240.0f, 0.3f, 0.002f, 0.08f), 0.0f, 0.12f);
    // Loose bits in the bin settle after the box lands.
    constexpr float ticks[] = {0.045f, 0.09f, 0.13f, 0.19f, 0.24f, 0.31f};
    // The count must match the ticks array. Gain falls by 0.06 a tick, from 0.5 to 0.2, and the
    // uneven times keep the bits from sounding mechanical.
    for (int i = 0; i < 6; ++i)
        Mix(out, NoiseBurst(0.03f, 61 + i, 1500.0f, 5000.0f, 0.0003f, 0.006f), ticks[i], 0.5f - 0.06f * i);
    Finish(out, 0.5f, 0.6f);
    return out;
}

Buffer DoorOpen() {
    Buffer out;
    // The seal letting go, then the cold air moving.
    Mix(out, Thud(110.0f, 160.0f, 0.12f, 0.04f), 0.0f, 0.6f);
    Mix(out, Whoosh(0.35f, 71, 300.0f, 1500.0f, 500.0f, 0.3f), 0.02f, 0.45f);
    Mix(out, NoiseBurst(0.03f, 72, 800.0f, 3000.0f, 0.0005f, 0.005f), 0.0f, 0.2f);
    Finish(out, 0.45f, 0.5f);
    return out;
}

Buffer DoorClose() {
    Buffer out;
    Mix(out, Whoosh(0.08f, 81, 1200.0f, 900.0f, 400.0f, 0.6f), 0.0f, 0.2f);
    // Starts at 0.05 s, before the 0.08 s rush of air has ended, so the two join into a single
    // movement.
    Mix(out, Thud(120.0f, 60.0f, 0.3f, 0.07f), 0.05f, 1.0f);
    Mix(out, NoiseBurst(0.12f, 82, 0.0f, 600.0f, 0.005f, 0.04f), 0.04f, 1.0f);
    // Bottles in the door clink as it shuts.
    Mix(out, Ping(2637.0f, 0.12f, 0.0005f, 0.03f), 0.09f, 0.08f);
    Finish(out, 0.4f, 0.6f);
    return out;
}

Buffer SlidingDoor() {
    Buffer out;
    Buffer roll = Noise(0.5f, 91);
    BandPass(roll, 80.0f, 500.0f);
    Tremolo(roll, 22.0f, 0.35f);
    Swell(roll, 0.25f);
    Mix(out, roll, 0.0f, 1.0f);
    // The same length and swell as the roll keep both layers moving as one door: the roll fills 80
    // to 500 Hz and the hiss 2000 to 6000 Hz.
    Buffer hiss = Noise(0.5f, 92);
    BandPass(hiss, 2000.0f, 6000.0f);
    Swell(hiss, 0.25f);
    Mix(out, hiss, 0.0f, 0.15f);
    // The door meets its stop.
    Mix(out, Thud(200.0f, 140.0f, 0.12f, 0.03f), 0.47f, 0.5f);
    // Placed with the thud at 0.47 s, just inside the 0.5 s roll, so no silence opens before the
    // stop.
    Mix(out, NoiseBurst(0.03f, 93, 1000.0f, 4000.0f, 0.0005f, 0.006f), 0.47f, 0.25f);
    Finish(out, 0.62f, 0.5f);
    return out;
}

Buffer EntranceOpen() {
    Buffer out;
    Mix(out, NoiseBurst(0.04f, 101, 800.0f, 4000.0f, 0.0005f, 0.01f), 0.0f, 0.35f);
    Mix(out, Ping(420.0f, 0.06f, 0.001f, 0.02f), 0.0f, 0.3f);
    // The filter opens from 300 to 1800 Hz before settling at 600; the closing sound falls all the
    // way instead.
    Mix(out, Whoosh(0.6f, 102, 300.0f, 1800.0f, 600.0f, 0.45f), 0.05f, 0.55f);
    // A faint rising hinge tone tells opening from closing.
    Buffer hinge = Tone(230.0f, 300.0f, 0.5f, Shape::Triangle);
    LowPass(hinge, 1500.0f);
    Swell(hinge, 0.5f);
    Mix(out, hinge, 0.1f, 0.08f);
    Finish(out, 0.75f, 0.5f);
    return out;
}

Buffer EntranceClose() {
    Buffer out;
    Mix(out, Whoosh(0.45f, 111, 1800.0f, 1200.0f, 400.0f, 0.35f), 0.0f, 0.5f);
    // Lands at 0.42 s, while the 0.45 s whoosh is dying away. The small high click at 0.45 s
    // follows it like a latch.
    Mix(out, Thud(100.0f, 55.0f, 0.25f, 0.08f), 0.42f, 0.9f);
    Mix(out, NoiseBurst(0.06f, 112, 0.0f, 800.0f, 0.0005f, 0.02f), 0.42f, 1.0f);
    Mix(out, NoiseBurst(0.03f, 113, 1000.0f, 4000.0f, 0.0005f, 0.006f), 0.45f, 0.3f);
    Finish(out, 0.7f, 0.55f);
    return out;
}

Buffer Footstep(int variant) {
    // Small differences in weight and floor contact keep a walk from sounding like a loop.
    const float v = static_cast<float>(variant % 4);
    // Each variant uses two seeds, this one and the next, so a step of 3 keeps them apart: variant
    // 0 takes 121 and 122, variant 1 takes 124 and 125. The tonal changes repeat after four
    // variants, but the seed goes on changing.
    const auto seed = static_cast<uint32_t>(121 + 3 * variant);
    Buffer out;
    Mix(out, NoiseBurst(0.1f, seed, 0.0f, 500.0f + 90.0f * v, 0.001f, 0.018f + 0.002f * v), 0.0f, 1.6f);
    Mix(out, Thud(100.0f + 6.0f * v, 60.0f, 0.12f, 0.03f), 0.0f, 0.6f);
    Mix(out, NoiseBurst(0.05f, seed + 1, 800.0f, 3000.0f, 0.001f, 0.01f), 0.045f + 0.005f * v, 0.15f);
    Finish(out, 0.16f, 0.38f);
    return out;
}

} // namespace Quillmarsh::Aislewise::SoundBuilders
