// Level by buttons, by typing, and by the arrow keys in the box; the session keeps it within the game's range.
import { byId } from '../dom.js';
import { typedNumber } from '../typed-number.js';

export class LevelControls {
  constructor(session) {
    const input = byId('level');
    byId('level-down').addEventListener('click', () => session.run((core) => core.stepLevel(-1)));
    byId('level-up').addEventListener('click', () => session.run((core) => core.stepLevel(1)));
    input.addEventListener('change', () => session.run((core) => core.setLevel(typedNumber(input.value))));
  }

  render(state) {
    const input = byId('level');
    if (document.activeElement !== input || input.value !== String(state.build.level)) input.value = state.build.level;
  }
}
