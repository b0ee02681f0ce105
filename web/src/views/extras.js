// The six extra bonuses; a change sends all six to the session, which takes or refuses them.
import { byId, el, replaceChildren } from '../dom.js';
import { t } from '../language.js';
import { typedNumber } from '../typed-number.js';

const extraLabels = ['extraStrength', 'extraAgility', 'extraIntelligence', 'extraArmor', 'extraDamagePercent',
  'extraDamage'];

export class Extras {
  constructor(session) {
    this.session = session;
    this.inputs = extraLabels.map((label, index) => el('input', {
      id: `extra-${index}`, type: 'text', inputmode: 'numeric', autocomplete: 'off',
      onchange: () => this.send(),
    }));
    this.labels = extraLabels.map((label, index) => el('label', { for: `extra-${index}` }));
    byId('extras').addEventListener('submit', (event) => {
      event.preventDefault();
      this.send();
    });
    replaceChildren(byId('extras'), extraLabels.map((label, index) => el('div', { class: 'extra' },
      this.labels[index], this.inputs[index])));
  }

  send() {
    this.session.run((core) => core.setExtras(this.inputs.map((input) => typedNumber(input.value))));
  }

  render(state) {
    extraLabels.forEach((label, index) => {
      this.labels[index].textContent = t(label);
      this.inputs[index].value = state.build.extras[index];
    });
  }
}
