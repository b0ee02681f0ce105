// A view whose inputs are what they were at its last drawing need not draw again: a click on the level leaves the
// portraits and the goods as they are, and the figures are written within the frame.
import { currentLanguage } from '../language.js';

export function unchangedSince(view, ...inputs) {
  const key = JSON.stringify([currentLanguage(), ...inputs]);
  const same = view.drawnFor === key;
  view.drawnFor = key;
  return same;
}
