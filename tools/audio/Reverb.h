#pragma once
#include <vector>

namespace synth {

// Schroeder-Moorer room (parallel damped combs, then allpasses), one set per
// side with slightly different lengths for width.
class Reverb {
 public:
  // size 0..1 (longer tail), damp 0..1 (darker tail).
  Reverb(double size, double damp);
  void process(float inL, float inR, float& outL, float& outR);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
  };
  static float comb(Comb& c, float x, float feedback, float damp);
  static float allpass(Allpass& a, float x);

  std::vector<Comb> combs_[2];
  std::vector<Allpass> allpasses_[2];
  float feedback_;
  float damp_;
};

}  // namespace synth
